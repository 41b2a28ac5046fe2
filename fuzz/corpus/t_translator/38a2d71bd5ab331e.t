
       
},
      {Zeilen({
, 
